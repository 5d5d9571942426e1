<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Practise fractions in rounds of ten pictured problems</source>
        <translation>Pratique frações em rodadas de dez questões com figuras</translation>
    </message>
    <message>
        <source>Vumo Tallimo is a drill program for fractions, made for pupils in a classroom. A pupil picks one of five practice modes and answers a round of ten multiple-choice problems. Each problem shows a picture, asks a question and offers four fractions. A right answer scores; after a wrong one the program shows the correct answer before the next problem. The results window shows the score at the end of the round.</source>
        <translation>O Vumo Tallimo é um programa de exercícios de frações, feito para alunos em sala de aula. O aluno escolhe um dos cinco modos de prática e responde a uma rodada de dez questões de múltipla escolha. Cada questão mostra uma figura, faz uma pergunta e oferece quatro frações. Cada resposta certa vale um ponto; depois de uma resposta errada, o programa mostra a resposta certa antes da próxima questão. No fim da rodada, a janela de resultados mostra a pontuação.</translation>
    </message>
    <message>
        <source>The five practice modes:</source>
        <translation>Os cinco modos de prática:</translation>
    </message>
    <message>
        <source>In a classroom, the teacher can collect every pupil&apos;s results on the teacher&apos;s own computer over the local network. Results are sent only when the school has installed a classroom key file, and only to the teacher&apos;s collector on the same network.</source>
        <translation>Em sala de aula, o professor pode reunir os resultados de cada aluno no próprio computador, pela rede local. Os resultados só são enviados quando a escola instalou um arquivo de chave da sala, e somente para o coletor do professor na mesma rede.</translation>
    </message>
    <message>
        <source>Installable package with a desktop menu entry, an icon and manual pages.</source>
        <translation>Pacote instalável com item no menu da área de trabalho, ícone e páginas de manual.</translation>
    </message>
    <message>
        <source>Simple Recognition: reading a fraction off a pie cut into coloured pieces</source>
        <translation>Reconhecimento simples: ler a fração em uma torta dividida em fatias coloridas</translation>
    </message>
    <message>
        <source>Estimate Fractional Values: estimating what part of a whole a picture shows</source>
        <translation>Estimar frações: estimar que fração de um inteiro uma figura mostra</translation>
    </message>
    <message>
        <source>Reduce Fractions: writing a fraction in lowest terms</source>
        <translation>Simplificar frações: escrever uma fração na forma irredutível</translation>
    </message>
    <message>
        <source>Addition Practice: adding fractions shown in a picture</source>
        <translation>Adição de frações: somar as frações mostradas em uma figura</translation>
    </message>
    <message>
        <source>Subtraction Practice: subtracting fractions shown in a picture</source>
        <translation>Subtração de frações: subtrair as frações mostradas em uma figura</translation>
    </message>
    <message>
        <source>fractions</source>
        <translation>frações</translation>
    </message>
    <message>
        <source>maths</source>
        <translation>matemática</translation>
    </message>
    <message>
        <source>school</source>
        <translation>escola</translation>
    </message>
</context>
<context>
    <name>Bank</name>
    <message>
        <source>Select the best answer.</source>
        <translation>Escolha a melhor resposta.</translation>
    </message>
    <message>
        <source> Answer should be in reduced form.</source>
        <translation> Dê a resposta como fração irredutível.</translation>
    </message>
    <message>
        <source> Reduce answer to the lowest possible equivalent fraction.</source>
        <translation> Simplifique a resposta até chegar à fração irredutível.</translation>
    </message>
    <message>
        <source>What part of the illustration is red?</source>
        <translation>Que fração da figura é vermelha?</translation>
    </message>
    <message>
        <source>What part of the illustration is yellow?</source>
        <translation>Que fração da figura é amarela?</translation>
    </message>
    <message>
        <source>What part of the illustration is green?</source>
        <translation>Que fração da figura é verde?</translation>
    </message>
    <message>
        <source>What part of the illustration is purple?</source>
        <translation>Que fração da figura é roxa?</translation>
    </message>
    <message>
        <source>What part of the illustration is blue?</source>
        <translation>Que fração da figura é azul?</translation>
    </message>
    <message>
        <source>What is the size of the blue box as related to the yellow box?</source>
        <translation>A caixa azul é que fração da caixa amarela?</translation>
    </message>
    <message>
        <source>What part of the illustration is gray?</source>
        <translation>Que fração da figura é cinza?</translation>
    </message>
    <message>
        <source>How much of the circle has been removed?</source>
        <translation>Que fração do círculo foi retirada?</translation>
    </message>
    <message>
        <source>How much of the circle remains?</source>
        <translation>Que fração do círculo restou?</translation>
    </message>
    <message>
        <source>Estimate the charge remaining in the battery.</source>
        <translation>Estime a carga que resta na bateria.</translation>
    </message>
    <message>
        <source>Estimate the amount of battery power already used.</source>
        <translation>Estime quanto da carga da bateria já foi gasto.</translation>
    </message>
    <message>
        <source>What part of the illustration is pink?</source>
        <translation>Que fração da figura é rosa?</translation>
    </message>
    <message>
        <source>What portion of the sphere is missing?</source>
        <translation>Que fração da bola está faltando?</translation>
    </message>
    <message>
        <source>What portion of the sphere remains?</source>
        <translation>Que fração da bola restou?</translation>
    </message>
    <message>
        <source>What fraction of the pie is brown?</source>
        <translation>Que fração da torta é marrom?</translation>
    </message>
    <message>
        <source>What fraction of the pie is green?</source>
        <translation>Que fração da torta é verde?</translation>
    </message>
    <message>
        <source>What fraction of the pie is yellow?</source>
        <translation>Que fração da torta é amarela?</translation>
    </message>
    <message>
        <source>What fraction of the pie is red?</source>
        <translation>Que fração da torta é vermelha?</translation>
    </message>
    <message>
        <source>What fraction of the pie is light blue?</source>
        <translation>Que fração da torta é azul-clara?</translation>
    </message>
    <message>
        <source>What fraction of the pie is white?</source>
        <translation>Que fração da torta é branca?</translation>
    </message>
    <message>
        <source>What fraction of the pie is blue?</source>
        <translation>Que fração da torta é azul?</translation>
    </message>
    <message>
        <source>What fraction of the pie is orange?</source>
        <translation>Que fração da torta é laranja?</translation>
    </message>
    <message>
        <source>What fraction of the pie chart is green?</source>
        <translation>Que fração do gráfico de setores é verde?</translation>
    </message>
    <message>
        <source>What fraction of the pie chart is red?</source>
        <translation>Que fração do gráfico de setores é vermelha?</translation>
    </message>
    <message>
        <source>Reduce the fraction to the lowest possible equivalent.</source>
        <translation>Simplifique a fração até chegar à fração irredutível.</translation>
    </message>
    <message>
        <source>What fraction of the pie does each blue piece constitute?</source>
        <translation>Que fração da torta é uma única fatia azul?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each brown piece constitute?</source>
        <translation>Que fração da torta é uma única fatia marrom?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each white piece constitute?</source>
        <translation>Que fração da torta é uma única fatia branca?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each orange piece constitute?</source>
        <translation>Que fração da torta é uma única fatia laranja?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each red piece constitute?</source>
        <translation>Que fração da torta é uma única fatia vermelha?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each green piece constitute?</source>
        <translation>Que fração da torta é uma única fatia verde?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each light blue piece constitute?</source>
        <translation>Que fração da torta é uma única fatia azul-clara?</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>roxo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul-claro</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrom</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>cinza</translation>
    </message>
</context>
<context>
    <name>DatagramFault</name>
    <message>
        <source>a score report</source>
        <translation>um relatório de pontuação</translation>
    </message>
    <message>
        <source>too short for a message header</source>
        <translation>curto demais para um cabeçalho de mensagem</translation>
    </message>
    <message>
        <source>larger than a score report can be</source>
        <translation>maior do que um relatório de pontuação pode ser</translation>
    </message>
    <message>
        <source>its length field does not match its size</source>
        <translation>o campo de comprimento não corresponde ao tamanho</translation>
    </message>
    <message>
        <source>not a score report (wrong command number)</source>
        <translation>não é um relatório de pontuação (número de comando errado)</translation>
    </message>
    <message>
        <source>its text is not valid UTF-8</source>
        <translation>o texto não é UTF-8 válido</translation>
    </message>
</context>
<context>
    <name>Decoration</name>
    <message>
        <source>Vumo Tallimo</source>
        <translation>Vumo Tallimo</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Moldura</translation>
    </message>
    <message>
        <source>Pie chart</source>
        <translation>Gráfico de setores</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Fraction Drill</source>
        <translation>Exercícios de frações</translation>
    </message>
    <message>
        <source>Practise fractions: recognise, estimate, reduce, add and subtract</source>
        <translation>Pratique frações: reconhecer, estimar, simplificar, somar e subtrair</translation>
    </message>
    <message>
        <source>fractions;maths;math;arithmetic;school;drill;practice;</source>
        <translation>frações;fração;matemática;aritmética;escola;exercícios;prática;</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Addition Practice</source>
        <translation>Adição de frações</translation>
    </message>
    <message>
        <source>Estimation Practice</source>
        <translation>Estimativa de frações</translation>
    </message>
    <message>
        <source>Recognition Practice</source>
        <translation>Reconhecimento de frações</translation>
    </message>
    <message>
        <source>Reduce Fractions</source>
        <translation>Simplificar frações</translation>
    </message>
    <message>
        <source>Subtraction Practice</source>
        <translation>Subtração de frações</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Welcome to Vumo Tallimo 2.2</source>
        <translation>Boas-vindas ao Vumo Tallimo 2.2</translation>
    </message>
    <message>
        <source>Vumo Tallimo is a practice program for fractions. It shows you a picture and a question, and you choose the right fraction from four answers. It is made for pupils who are learning what fractions mean and how to work with them, in class or at home.</source>
        <translation>O Vumo Tallimo é um programa para praticar frações. Ele mostra uma figura e uma pergunta, e você escolhe a fração certa entre quatro respostas. Foi feito para alunos que estão aprendendo o que são frações e como fazer contas com elas, na escola ou em casa.</translation>
    </message>
    <message>
        <source>How a round goes</source>
        <translation>Como funciona uma rodada</translation>
    </message>
    <message>
        <source>1. Choose a practice mode in the first window, for example &quot;Simple Recognition&quot;, and click Begin.
2. Look at the picture and read the question.
3. Click the answer you think is right, then press Enter (or Return).
4. A right answer scores a point, and the next problem follows at once.
5. After a wrong answer the program shows you the correct answer. Look at it, then click OK or press Enter to go on.
6. A round has ten problems. At the end you see your score out of ten. Click &quot;More Practice&quot; for another round, or &quot;Quit&quot; to stop.</source>
        <translation>1. Na primeira janela, escolha um modo de prática, por exemplo “Reconhecimento simples”, e clique em Começar.
2. Observe a figura e leia a pergunta.
3. Clique na resposta que você acha certa e depois clique em Confirmar (ou pressione a tecla Enter).
4. Cada resposta certa vale um ponto, e a próxima questão aparece logo em seguida.
5. Depois de uma resposta errada, o programa mostra a resposta certa. Observe-a e depois clique em OK ou pressione Enter para continuar.
6. Uma rodada tem dez questões. No fim, você vê quantos pontos fez, de dez. Clique em “Praticar mais” para outra rodada ou em “Sair” para parar.</translation>
    </message>
    <message>
        <source>Every round picks ten problems at random, and no problem comes twice in the same round, so each round is a little different.</source>
        <translation>Cada rodada sorteia dez questões, e nenhuma questão aparece duas vezes na mesma rodada; por isso, cada rodada é um pouco diferente.</translation>
    </message>
    <message>
        <source>Want to stop a round early? Choose &quot;End This Round&quot; from the File menu. You go back to the first window, and the round is not scored.</source>
        <translation>Quer parar antes do fim? Escolha “Encerrar esta rodada” no menu Arquivo. Você volta para a primeira janela, e a rodada não é pontuada.</translation>
    </message>
    <message>
        <source>Use the topics on the left to read more. You can open this help at any time with &quot;Vumo Tallimo Help&quot; in the Help menu, also in the middle of a round; your round waits for you.</source>
        <translation>Use os tópicos à esquerda para ler mais. Você pode abrir esta ajuda a qualquer momento com “Ajuda do Vumo Tallimo”, no menu Ajuda, até no meio de uma rodada; a rodada espera por você.</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Informações gerais</translation>
    </message>
    <message>
        <source>Vumo Tallimo has five practice modes. Each one has its own collection of problems (between 42 and 60), and every problem has a picture to help you think.</source>
        <translation>O Vumo Tallimo tem cinco modos de prática. Cada um tem sua própria coleção de questões (entre 42 e 60), e cada questão tem uma figura para ajudar você a pensar.</translation>
    </message>
    <message>
        <source>• Simple Recognition
What fraction of the pie is red? Each picture shows a pie cut into equal pieces, and you name the fraction of it that has one colour, such as 3/4 or 2/5. This is the place to start.</source>
        <translation>• Reconhecimento simples
Que fração da torta é vermelha? Cada figura mostra uma torta dividida em fatias iguais, e você diz que fração da torta é de uma determinada cor, como 3/4 ou 2/5. É o melhor modo para começar.</translation>
    </message>
    <message>
        <source>• Addition Practice
The picture shows two fractions being added, and you choose their sum. Some problems have the same denominator; others need a common denominator first.</source>
        <translation>• Adição de frações
A figura mostra duas frações sendo somadas, e você escolhe o resultado da soma. Algumas questões têm o mesmo denominador; em outras, é preciso primeiro encontrar um denominador comum.</translation>
    </message>
    <message>
        <source>• Subtraction Practice
The picture shows one fraction taken away from another, and you choose what is left.</source>
        <translation>• Subtração de frações
A figura mostra uma fração sendo tirada de outra, e você escolhe o que sobra (a diferença).</translation>
    </message>
    <message>
        <source>• Reduce Fractions
A fraction in its lowest terms uses the smallest numbers possible: 4/8 is the same amount as 1/2. Some problems show a pie and ask for its fraction in lowest terms; others give you a fraction to reduce.</source>
        <translation>• Simplificar frações
Uma fração irredutível é escrita com os menores números possíveis: 4/8 é a mesma quantidade que 1/2. Algumas questões mostram uma torta e pedem a fração de uma cor na forma irredutível; outras dão uma fração para você simplificar.</translation>
    </message>
    <message>
        <source>• Estimate Fractional Values
How much of the circle remains? How much charge is left in the battery? Here the parts are not marked off, so you estimate and choose the fraction that comes closest.</source>
        <translation>• Estimar frações
Que fração do círculo restou? Quanto de carga ainda resta na bateria? Aqui as partes não estão marcadas; por isso, você estima e escolhe a fração que chega mais perto.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>A round has ten problems. Each right answer scores one point. When you answer wrongly, the program shows the correct answer before you go on, so every mistake is a chance to learn. The score is shown during the round and again at the end.</source>
        <translation>Uma rodada tem dez questões. Cada resposta certa vale um ponto. Quando você erra, o programa mostra a resposta certa antes de continuar; assim, cada erro é uma chance de aprender. A pontuação aparece durante a rodada e de novo no fim.</translation>
    </message>
    <message>
        <source>For teachers</source>
        <translation>Para professores</translation>
    </message>
    <message>
        <source>The program keeps no settings and writes no files on the computer. If you would like to collect your pupils&apos; results, see &quot;Frequently Asked Questions&quot; and &quot;Other Titles&quot;.</source>
        <translation>O programa não guarda configurações nem grava arquivos no computador. Para reunir os resultados dos seus alunos, consulte “Perguntas frequentes” e “Outros títulos”.</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Requisitos do sistema</translation>
    </message>
    <message>
        <source>Vumo Tallimo 2.2 is built with Qt 6 and runs on Linux, macOS and Windows.</source>
        <translation>O Vumo Tallimo 2.2 é desenvolvido com Qt 6 e funciona no Linux, no macOS e no Windows.</translation>
    </message>
    <message>
        <source>• Linux: a current 64-bit distribution with Qt 6.4 or newer, for example Debian 12 or Ubuntu 22.04 or later.
• macOS: a version supported by Qt 6 (macOS 11 Big Sur or later is recommended).
• Windows: Windows 10 or Windows 11, 64-bit.</source>
        <translation>• Linux: uma distribuição atual de 64 bits com Qt 6.4 ou mais recente, por exemplo Debian 12 ou Ubuntu 22.04 ou posterior.
• macOS: uma versão compatível com o Qt 6 (recomenda-se o macOS 11 Big Sur ou posterior).
• Windows: Windows 10 ou Windows 11, 64 bits.</translation>
    </message>
    <message>
        <source>You also need:</source>
        <translation>Também é preciso:</translation>
    </message>
    <message>
        <source>• A screen of at least 800 × 600 pixels.
• A mouse or touchpad, and a keyboard.
• A few megabytes of disk space for the program with its pictures and sounds, and room for Qt 6 where it is not installed already.</source>
        <translation>• Uma tela de pelo menos 800 × 600 pixels.
• Um mouse ou touchpad e um teclado.
• Alguns megabytes de espaço em disco para o programa com suas figuras e sons, e espaço para o Qt 6, se ele ainda não estiver instalado.</translation>
    </message>
    <message>
        <source>Sound is optional. With speakers or headphones you hear a short sound for each step and for right and wrong answers. On a computer without a sound device the program works just the same, silently.</source>
        <translation>O som é opcional. Com alto-falantes ou fones de ouvido, você ouve um som curto a cada passo e nas respostas certas e erradas. Em um computador sem dispositivo de som, o programa funciona do mesmo jeito, só que sem som.</translation>
    </message>
    <message>
        <source>A network is optional too. It is only used when a teacher collects results with Vumo Marklo (see &quot;Other Titles&quot;). The program never connects to the internet by itself.</source>
        <translation>A rede também é opcional. Ela só é usada quando um professor reúne os resultados com o Vumo Marklo (veja “Outros títulos”). O programa nunca se conecta à internet por conta própria.</translation>
    </message>
    <message>
        <source>Keep the program together with its files: the pictures, sounds and help pages live in the &quot;Resources&quot; folder inside the program&apos;s bundle, and the program looks for them there.</source>
        <translation>Mantenha o programa junto com seus arquivos: as figuras, os sons e as páginas de ajuda ficam na pasta “Resources”, dentro da pasta do programa, e o programa os procura ali.</translation>
    </message>
    <message>
        <source>What&apos;s new in Vumo Tallimo 2.2?</source>
        <translation>O que há de novo no Vumo Tallimo 2.2?</translation>
    </message>
    <message>
        <source>• Runs on Linux, macOS and Windows. Version 2.2 is built with Qt 6 and looks at home on each system, using the system&apos;s own font.
• New pictures and sounds. Every illustration, title picture and sound has been made afresh, and all of them may be shared freely (see &quot;Use and Distribution&quot;).
• Works without sound. On a computer without speakers or a sound device the program simply runs silently.
• Score collection with Vumo Marklo. In a classroom where the teacher runs the collector, the results window asks for the pupil&apos;s name and sends the result to the teacher&apos;s computer when it closes. The About window tells you whether collection is switched on.
• New help pages, written for pupils and teachers.</source>
        <translation>• Funciona no Linux, no macOS e no Windows. A versão 2.2 é desenvolvida com Qt 6 e combina com cada sistema, usando a fonte do próprio sistema.
• Novas figuras e novos sons. Todas as ilustrações, figuras de título e sons foram feitos de novo, e todos podem ser compartilhados livremente (veja “Uso e distribuição”).
• Funciona sem som. Em um computador sem alto-falantes ou dispositivo de som, o programa simplesmente funciona sem som.
• Coleta de resultados com o Vumo Marklo. Em uma sala em que o professor usa o coletor, a janela de resultados pede o nome do aluno e envia o resultado ao computador do professor quando é fechada. A janela Sobre informa se a coleta está ativada.
• Novas páginas de ajuda, escritas para alunos e professores.</translation>
    </message>
    <message>
        <source>The five practice modes keep their 254 problems, so pupils who know an earlier version will find everything where it was.</source>
        <translation>Os cinco modos de prática mantêm suas 254 questões; assim, os alunos que conhecem uma versão anterior encontram tudo no mesmo lugar.</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>I hear no sound. What can I do?
Check that the computer&apos;s volume is up and not muted, and that speakers or headphones are connected. If the computer has no working sound device, Vumo Tallimo runs silently; nothing is wrong with the program. On Linux, make sure the sound system (PulseAudio or PipeWire) is running. Sound is never needed to practise.</source>
        <translation>Não ouço nenhum som. O que posso fazer?
Verifique se o volume do computador está alto e não está no mudo, e se os alto-falantes ou fones de ouvido estão conectados. Se o computador não tiver um dispositivo de som funcionando, o Vumo Tallimo funciona sem som; não há nada de errado com o programa. No Linux, verifique se o sistema de som (PulseAudio ou PipeWire) está em execução. O som nunca é necessário para praticar.</translation>
    </message>
    <message>
        <source>Pictures are missing, or a message with a number like [500] appears.
The pictures are kept in the &quot;Resources&quot; folder inside the program&apos;s bundle (&quot;Vumo Tallimo.app&quot;). If the program file was moved out of its bundle, or files were removed from that folder, the title pictures stay blank, and a missing or damaged picture file stops the program with a message that ends in a number in brackets. Install the program again, and keep the whole &quot;Vumo Tallimo.app&quot; folder together. If the message comes back, write to us and tell us the number (see &quot;Support&quot;).</source>
        <translation>Faltam figuras, ou aparece uma mensagem com um número como [500].
As figuras ficam na pasta “Resources”, dentro da pasta do programa (“Vumo Tallimo.app”). Se o arquivo do programa foi tirado da sua pasta, ou se arquivos foram apagados dessa pasta, as figuras de título ficam em branco, e um arquivo de figuras ausente ou danificado faz o programa parar com uma mensagem que termina com um número entre colchetes. Instale o programa de novo e mantenha toda a pasta “Vumo Tallimo.app” junta. Se a mensagem voltar, escreva para nós e informe o número (veja “Suporte”).</translation>
    </message>
    <message>
        <source>How do I end a round early?
Choose &quot;End This Round&quot; from the File menu. You go back to the choice of practice modes; the round is not scored.</source>
        <translation>Como encerro uma rodada antes do fim?
Escolha “Encerrar esta rodada” no menu Arquivo. Você volta para a escolha do modo de prática; a rodada não é pontuada.</translation>
    </message>
    <message>
        <source>Can I choose how many problems a round has?
No. Every round has ten problems, chosen at random from the mode&apos;s collection, and none is repeated within a round.</source>
        <translation>Posso escolher quantas questões uma rodada tem?
Não. Toda rodada tem dez questões, sorteadas da coleção do modo, e nenhuma se repete na mesma rodada.</translation>
    </message>
    <message>
        <source>Does the program save my scores?
No. Vumo Tallimo writes no files. Your score is shown at the end of each round. A teacher can collect results with Vumo Marklo (see the next question).</source>
        <translation>O programa guarda minhas pontuações?
Não. O Vumo Tallimo não grava arquivos. Sua pontuação aparece no fim de cada rodada. O professor pode reunir os resultados com o Vumo Marklo (veja a próxima pergunta).</translation>
    </message>
    <message>
        <source>How does a teacher collect the pupils&apos; results?
Results can be sent over the classroom network to the teacher&apos;s computer:
1. On the teacher&apos;s computer, run the collector program &quot;tallimo-collector&quot; and let it make a key file: tallimo-collector --new-key-file MarkloKeyFile
2. Copy that file, named exactly &quot;MarkloKeyFile&quot;, into the folder that holds &quot;Vumo Tallimo.app&quot; on each pupil&apos;s computer, right next to the program&apos;s bundle.
3. Keep the collector running on the teacher&apos;s computer while the class practises: tallimo-collector --key-file MarkloKeyFile --append-to results.csv
When the key file is in place, the About window says &quot;Vumo Marklo compatibility is active.&quot; At the end of each round the pupils type their name on the results window, and the result arrives at the collector when they click &quot;More Practice&quot; or &quot;Quit&quot;. All computers must be on the same local network. Run &quot;tallimo-collector --help&quot; for more.</source>
        <translation>Como o professor reúne os resultados dos alunos?
Os resultados podem ser enviados pela rede da sala ao computador do professor:
1. No computador do professor, execute o programa coletor “tallimo-collector” e peça que ele crie um arquivo de chave: tallimo-collector --new-key-file MarkloKeyFile
2. Copie esse arquivo, com o nome exato “MarkloKeyFile”, para a pasta que contém “Vumo Tallimo.app” no computador de cada aluno, bem ao lado da pasta do programa.
3. Deixe o coletor em execução no computador do professor enquanto a turma pratica: tallimo-collector --key-file MarkloKeyFile --append-to results.csv
Quando o arquivo de chave estiver no lugar, a janela Sobre diz “A compatibilidade com o Vumo Marklo está ativa.” No fim de cada rodada, os alunos digitam o nome na janela de resultados, e o resultado chega ao coletor quando eles clicam em “Praticar mais” ou “Sair”. Todos os computadores devem estar na mesma rede local. Para saber mais, execute “tallimo-collector --help”.</translation>
    </message>
    <message>
        <source>A result did not arrive at the collector.
The collector must already be running when the round ends; results are sent once and not sent again. Check that both computers are on the same local network and that the teacher&apos;s firewall lets in UDP port 5563.</source>
        <translation>Um resultado não chegou ao coletor.
O coletor já precisa estar em execução quando a rodada termina; os resultados são enviados uma única vez e não são reenviados. Verifique se os dois computadores estão na mesma rede local e se o firewall do professor deixa entrar a porta UDP 5563.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Found a problem, or have a question or an idea? We would like to hear from you.</source>
        <translation>Encontrou um problema, tem uma pergunta ou uma ideia? Escreva para nós: queremos saber!</translation>
    </message>
    <message>
        <source>Write to: @TALLIMO_SUPPORT_EMAIL@</source>
        <translation>Escreva para: @TALLIMO_SUPPORT_EMAIL@</translation>
    </message>
    <message>
        <source>To help us find the problem quickly, please tell us:</source>
        <translation>Para nos ajudar a encontrar o problema rapidamente, conte para nós:</translation>
    </message>
    <message>
        <source>• the version of Vumo Tallimo (the About window in the Help menu shows it, for example &quot;Version 2.2&quot;);
• your system and its version, for example Windows 11, macOS 14 or Debian 12;
• what you did, what you expected to happen, and what happened instead;
• the exact words of any message the program showed, including a number in brackets such as [500];
• a screenshot, if you can make one.</source>
        <translation>• a versão do Vumo Tallimo (ela aparece em “Sobre o Vumo Tallimo”, no menu Ajuda, por exemplo “Versão 2.2”);
• seu sistema e a versão dele, por exemplo Windows 11, macOS 14 ou Debian 12;
• o que você fez, o que esperava que acontecesse e o que aconteceu;
• as palavras exatas de qualquer mensagem que o programa mostrou, inclusive um número entre colchetes, como [500];
• uma captura de tela, se você conseguir fazer uma.</translation>
    </message>
    <message>
        <source>News, answers and any available updates are on the web at:
@TALLIMO_PRODUCT_URL@</source>
        <translation>Novidades, respostas e atualizações disponíveis estão na web em:
@TALLIMO_PRODUCT_URL@</translation>
    </message>
    <message>
        <source>Teachers: if score collection does not work, please also tell us how the collector was started and where the &quot;MarkloKeyFile&quot; key file is.</source>
        <translation>Professores: se a coleta de resultados não funcionar, informem também como o coletor foi iniciado e onde está o arquivo de chave “MarkloKeyFile”.</translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation>Uso e distribuição</translation>
    </message>
    <message>
        <source>Vumo Tallimo is free. You may use it in as many classrooms and on as many computers as you like, give copies to pupils and colleagues, and share it with anyone, at school or at home.</source>
        <translation>O Vumo Tallimo é gratuito. Ele pode ser usado em quantas salas de aula e em quantos computadores se quiser, copiado para alunos e colegas e compartilhado com qualquer pessoa, na escola ou em casa.</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>O programa</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vumo.
Vumo Tallimo is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version (GPL-3.0-or-later).</source>
        <translation>Copyright © 2026 Vumo.
O Vumo Tallimo é software livre: ele pode ser redistribuído e/ou modificado sob os termos da Licença Pública Geral GNU (GNU General Public License), conforme publicada pela Free Software Foundation, na versão 3 da Licença ou (a seu critério) em qualquer versão posterior (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Vumo Tallimo is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details: https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>O Vumo Tallimo é distribuído na esperança de que seja útil, mas SEM NENHUMA GARANTIA; sem mesmo a garantia implícita de COMERCIABILIDADE ou ADEQUAÇÃO A UM DETERMINADO FIM. Consulte a Licença Pública Geral GNU para mais detalhes: https://www.gnu.org/licenses/gpl-3.0.html</translation>
    </message>
    <message>
        <source>The pictures, sounds and help texts</source>
        <translation>As figuras, os sons e os textos de ajuda</translation>
    </message>
    <message>
        <source>All illustrations, pictures, sounds and help texts were made by the Vumo Tallimo project itself; the pictures and sounds are drawn and synthesised from the program&apos;s own source code when it is built. They are licensed under the Creative Commons Attribution-ShareAlike 4.0 International licence (CC BY-SA 4.0): you may copy, change and share them, also in your own teaching material, as long as you name &quot;Vumo Tallimo&quot; as their source and share your changes under the same licence. https://creativecommons.org/licenses/by-sa/4.0/</source>
        <translation>Todas as ilustrações, figuras, sons e textos de ajuda foram feitos pelo próprio projeto Vumo Tallimo; as figuras e os sons são desenhados e sintetizados a partir do código-fonte do programa quando ele é compilado. Eles estão licenciados sob a licença Creative Commons Atribuição-CompartilhaIgual 4.0 Internacional (CC BY-SA 4.0): podem ser copiados, modificados e compartilhados, também em material didático próprio, desde que “Vumo Tallimo” seja citado como fonte e as modificações sejam compartilhadas sob a mesma licença. https://creativecommons.org/licenses/by-sa/4.0/</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotecas</translation>
    </message>
    <message>
        <source>Vumo Tallimo is built with Qt 6 (GNU LGPL version 3), SDL2 (zlib licence) and SQLite (public domain). Each keeps its own licence.</source>
        <translation>O Vumo Tallimo é desenvolvido com Qt 6 (GNU LGPL versão 3), SDL2 (licença zlib) e SQLite (domínio público). Cada uma dessas bibliotecas mantém sua própria licença.</translation>
    </message>
    <message>
        <source>The source code and the licence texts are available from:
@TALLIMO_PRODUCT_URL@</source>
        <translation>O código-fonte e os textos das licenças estão disponíveis em:
@TALLIMO_PRODUCT_URL@</translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation>Outros títulos</translation>
    </message>
    <message>
        <source>Vumo Marklo collects the results of Vumo Tallimo on the classroom network. When a pupil finishes a round, the result (name, practice mode, score, time and date) goes straight to the teacher&apos;s computer. The collector shows each result as it arrives and can add it to a CSV file that opens in any spreadsheet program, so you have the whole class&apos;s work in one place without collecting papers.</source>
        <translation>O Vumo Marklo reúne os resultados do Vumo Tallimo pela rede da sala de aula. Quando um aluno termina uma rodada, o resultado (nome, modo de prática, pontuação, hora e data) vai direto para o computador do professor. O Marklo mostra cada resultado assim que ele chega e pode acrescentá-lo a um arquivo CSV, que abre em qualquer programa de planilhas; assim, o trabalho de toda a turma fica em um só lugar, sem recolher papéis.</translation>
    </message>
    <message>
        <source>The collector comes with Vumo Tallimo as the program &quot;tallimo-collector&quot;. It makes the &quot;MarkloKeyFile&quot; key file that switches collection on for your classroom; &quot;Frequently Asked Questions&quot; explains the three steps of setting it up.</source>
        <translation>O coletor vem com o Vumo Tallimo, como o programa “tallimo-collector”. Ele cria o arquivo de chave “MarkloKeyFile”, que ativa a coleta na sua sala de aula; “Perguntas frequentes” explica os três passos para configurá-lo.</translation>
    </message>
    <message>
        <source>Find out more at:
@TALLIMO_COLLECTOR_URL@</source>
        <translation>Saiba mais em:
@TALLIMO_COLLECTOR_URL@</translation>
    </message>
    <message>
        <source>Vumo Marklo — collecting the class&apos;s results</source>
        <translation>Vumo Marklo — para reunir os resultados da turma</translation>
    </message>
</context>
<context>
    <name>Illustration</name>
    <message>
        <source>yellow box</source>
        <translation>caixa amarela</translation>
    </message>
    <message>
        <source>blue box</source>
        <translation>caixa azul</translation>
    </message>
</context>
<context>
    <name>IllustrationDescription</name>
    <message>
        <source>The fraction 12/14 in large type, over a bar of fourteen equal parts with twelve of them shaded blue.</source>
        <translation>A fração 12/14 em letras grandes, sobre uma barra de catorze partes iguais, doze delas pintadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 21/24 in large type, over a bar of twenty-four equal parts with twenty-one of them shaded blue.</source>
        <translation>A fração 21/24 em letras grandes, sobre uma barra de vinte e quatro partes iguais, vinte e uma delas pintadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 5/10 in large type, over a bar of ten equal parts with five of them shaded blue.</source>
        <translation>A fração 5/10 em letras grandes, sobre uma barra de dez partes iguais, cinco delas pintadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 9/15 in large type, over a bar of fifteen equal parts with nine of them shaded blue.</source>
        <translation>A fração 9/15 em letras grandes, sobre uma barra de quinze partes iguais, nove delas pintadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 4/12 in large type, over a bar of twelve equal parts with four of them shaded blue.</source>
        <translation>A fração 4/12 em letras grandes, sobre uma barra de doze partes iguais, quatro delas pintadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 16/18 in large type, over a bar of eighteen equal parts with sixteen of them shaded blue.</source>
        <translation>A fração 16/18 em letras grandes, sobre uma barra de dezoito partes iguais, dezesseis delas pintadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 18/20 in large type, over a bar of twenty equal parts with eighteen of them shaded blue.</source>
        <translation>A fração 18/20 em letras grandes, sobre uma barra de vinte partes iguais, dezoito delas pintadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 8/12 in large type, over a bar of twelve equal parts with eight of them shaded blue.</source>
        <translation>A fração 8/12 em letras grandes, sobre uma barra de doze partes iguais, oito delas pintadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 15/21 in large type, over a bar of twenty-one equal parts with fifteen of them shaded blue.</source>
        <translation>A fração 15/21 em letras grandes, sobre uma barra de vinte e uma partes iguais, quinze delas pintadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 22/24 in large type, over a bar of twenty-four equal parts with twenty-two of them shaded blue.</source>
        <translation>A fração 22/24 em letras grandes, sobre uma barra de vinte e quatro partes iguais, vinte e duas delas pintadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 12/15 in large type, over a bar of fifteen equal parts with twelve of them shaded blue.</source>
        <translation>A fração 12/15 em letras grandes, sobre uma barra de quinze partes iguais, doze delas pintadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 10/14 in large type, over a bar of fourteen equal parts with ten of them shaded blue.</source>
        <translation>A fração 10/14 em letras grandes, sobre uma barra de catorze partes iguais, dez delas pintadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 14/16 in large type, over a bar of sixteen equal parts with fourteen of them shaded blue.</source>
        <translation>A fração 14/16 em letras grandes, sobre uma barra de dezesseis partes iguais, catorze delas pintadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 48/50 in large type, over a bar of fifty equal parts with forty-eight of them shaded blue.</source>
        <translation>A fração 48/50 em letras grandes, sobre uma barra de cinquenta partes iguais, quarenta e oito delas pintadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 10/15 in large type, over a bar of fifteen equal parts with ten of them shaded blue.</source>
        <translation>A fração 10/15 em letras grandes, sobre uma barra de quinze partes iguais, dez delas pintadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 6/9 in large type, over a bar of nine equal parts with six of them shaded blue.</source>
        <translation>A fração 6/9 em letras grandes, sobre uma barra de nove partes iguais, seis delas pintadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 6/22 in large type, over a bar of twenty-two equal parts with six of them shaded blue.</source>
        <translation>A fração 6/22 em letras grandes, sobre uma barra de vinte e duas partes iguais, seis delas pintadas de azul.</translation>
    </message>
    <message>
        <source>A pie in eight equal pieces: two brown, two green, two light blue, two red.</source>
        <translation>Uma torta em oito fatias iguais: duas marrons, duas verdes, duas azul-claras, duas vermelhas.</translation>
    </message>
    <message>
        <source>A pie in eight equal pieces: two brown, one green, two yellow, two red, one light blue.</source>
        <translation>Uma torta em oito fatias iguais: duas marrons, uma verde, duas amarelas, duas vermelhas, uma azul-clara.</translation>
    </message>
    <message>
        <source>A pie in ten equal pieces: three brown, two light blue, two yellow, one green, two red.</source>
        <translation>Uma torta em dez fatias iguais: três marrons, duas azul-claras, duas amarelas, uma verde, duas vermelhas.</translation>
    </message>
    <message>
        <source>Two separate pies. The left pie in ten equal pieces: four brown, one light blue, five green. The right pie in seven equal pieces: one white, three red, three orange.</source>
        <translation>Duas tortas separadas. A torta da esquerda, em dez fatias iguais: quatro marrons, uma azul-clara, cinco verdes. A torta da direita, em sete fatias iguais: uma branca, três vermelhas, três laranja.</translation>
    </message>
    <message>
        <source>A pie in ten equal pieces: five brown, two yellow, three green.</source>
        <translation>Uma torta em dez fatias iguais: cinco marrons, duas amarelas, três verdes.</translation>
    </message>
    <message>
        <source>A pie in twelve equal pieces: four brown, three white, two yellow, three red.</source>
        <translation>Uma torta em doze fatias iguais: quatro marrons, três brancas, duas amarelas, três vermelhas.</translation>
    </message>
    <message>
        <source>A pie in twelve equal pieces: nine yellow, three red.</source>
        <translation>Uma torta em doze fatias iguais: nove amarelas, três vermelhas.</translation>
    </message>
    <message>
        <source>A pie in twelve equal pieces: eleven yellow, one red.</source>
        <translation>Uma torta em doze fatias iguais: onze amarelas, uma vermelha.</translation>
    </message>
    <message>
        <source>A pie in five equal pieces: four blue, one green.</source>
        <translation>Uma torta em cinco fatias iguais: quatro azuis, uma verde.</translation>
    </message>
    <message>
        <source>A pie in five equal pieces: two green, three blue.</source>
        <translation>Uma torta em cinco fatias iguais: duas verdes, três azuis.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: two green, one red, one yellow.</source>
        <translation>Uma torta em quatro fatias iguais: duas verdes, uma vermelha, uma amarela.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: two orange, one green, one white.</source>
        <translation>Uma torta em quatro fatias iguais: duas laranja, uma verde, uma branca.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: three orange, one green.</source>
        <translation>Uma torta em quatro fatias iguais: três laranja, uma verde.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: four orange.</source>
        <translation>Uma torta em quatro fatias iguais: quatro laranja.</translation>
    </message>
    <message>
        <source>A pie in seven equal pieces: three red, two green, two yellow.</source>
        <translation>Uma torta em sete fatias iguais: três vermelhas, duas verdes, duas amarelas.</translation>
    </message>
    <message>
        <source>A pie in eight equal pieces: three green, two light blue, two brown, one red.</source>
        <translation>Uma torta em oito fatias iguais: três verdes, duas azul-claras, duas marrons, uma vermelha.</translation>
    </message>
    <message>
        <source>A beach ball of six equal slices: three red, three yellow.</source>
        <translation>Uma bola de praia de seis gomos iguais: três vermelhos, três amarelos.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: three red, six green.</source>
        <translation>Uma malha de nove quadrados iguais, em três linhas de três: três vermelhos, seis verdes.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: three yellow, three red, three green.</source>
        <translation>Uma malha de nove quadrados iguais, em três linhas de três: três amarelos, três vermelhos, três verdes.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: three yellow, six red.</source>
        <translation>Uma malha de nove quadrados iguais, em três linhas de três: três amarelos, seis vermelhos.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: five red, three green, one yellow.</source>
        <translation>Uma malha de nove quadrados iguais, em três linhas de três: cinco vermelhos, três verdes, um amarelo.</translation>
    </message>
    <message>
        <source>A hexagon of six equal triangles: three purple, two yellow, one green.</source>
        <translation>Um hexágono de seis triângulos iguais: três roxos, dois amarelos, um verde.</translation>
    </message>
    <message>
        <source>A grid of four equal squares in two rows of two: three red, one blue.</source>
        <translation>Uma malha de quatro quadrados iguais, em duas linhas de dois: três vermelhos, um azul.</translation>
    </message>
    <message>
        <source>A blue box beside a yellow box of the same height. The blue box is one half as wide as the yellow box.</source>
        <translation>Uma caixa azul ao lado de uma caixa amarela da mesma altura. A caixa azul tem metade da largura da caixa amarela.</translation>
    </message>
    <message>
        <source>A grid of eight equal squares in two rows of four: four gray, four purple.</source>
        <translation>Uma malha de oito quadrados iguais, em duas linhas de quatro: quatro cinza, quatro roxos.</translation>
    </message>
    <message>
        <source>A circle with one quarter cut out; a dashed outline marks the missing piece.</source>
        <translation>Um círculo do qual foi tirado um quarto; um contorno tracejado marca a parte que falta.</translation>
    </message>
    <message>
        <source>A battery of ten equal cells, one of them charged.</source>
        <translation>Uma bateria de dez partes iguais, uma delas carregada.</translation>
    </message>
    <message>
        <source>A battery of four equal cells, one of them charged.</source>
        <translation>Uma bateria de quatro partes iguais, uma delas carregada.</translation>
    </message>
    <message>
        <source>A battery of three equal cells, one of them charged.</source>
        <translation>Uma bateria de três partes iguais, uma delas carregada.</translation>
    </message>
    <message>
        <source>A battery of four equal cells, two of them charged.</source>
        <translation>Uma bateria de quatro partes iguais, duas delas carregadas.</translation>
    </message>
    <message>
        <source>A battery of four equal cells, three of them charged.</source>
        <translation>Uma bateria de quatro partes iguais, três delas carregadas.</translation>
    </message>
    <message>
        <source>A hexagon of six equal triangles: five green, one yellow.</source>
        <translation>Um hexágono de seis triângulos iguais: cinco verdes, um amarelo.</translation>
    </message>
    <message>
        <source>A beach ball of four equal slices: one blue, three green.</source>
        <translation>Uma bola de praia de quatro gomos iguais: um azul, três verdes.</translation>
    </message>
    <message>
        <source>A flag of four equal upright stripes, left to right pink, pink, blue, pink; that is three pink, one blue.</source>
        <translation>Uma bandeira de quatro listras verticais iguais, da esquerda para a direita: rosa, rosa, azul, rosa; ou seja, três rosa, uma azul.</translation>
    </message>
    <message>
        <source>A flag of three equal lying bands, top to bottom blue, pink, blue; that is two blue, one pink.</source>
        <translation>Uma bandeira de três faixas horizontais iguais, de cima para baixo: azul, rosa, azul; ou seja, duas azuis, uma rosa.</translation>
    </message>
    <message>
        <source>A beach ball of eight equal slices: four green, four blue.</source>
        <translation>Uma bola de praia de oito gomos iguais: quatro verdes, quatro azuis.</translation>
    </message>
    <message>
        <source>A grid of sixteen equal squares in four rows of four: eight pink, eight blue.</source>
        <translation>Uma malha de dezesseis quadrados iguais, em quatro linhas de quatro: oito rosa, oito azuis.</translation>
    </message>
    <message>
        <source>A grid of ten equal squares in two rows of five: nine blue, one green.</source>
        <translation>Uma malha de dez quadrados iguais, em duas linhas de cinco: nove azuis, um verde.</translation>
    </message>
    <message>
        <source>A ball with one half cut away.</source>
        <translation>Uma bola da qual foi tirada a metade.</translation>
    </message>
    <message>
        <source>A ball with one quarter cut away.</source>
        <translation>Uma bola da qual foi tirado um quarto.</translation>
    </message>
    <message>
        <source>A hexagon of six equal triangles: three yellow, three purple.</source>
        <translation>Um hexágono de seis triângulos iguais: três amarelos, três roxos.</translation>
    </message>
    <message>
        <source>The sum 2/8 plus 4/8 equals what? Under each fraction, a pie in eight equal pieces, two of them shaded blue; and a pie in eight equal pieces, four of them shaded orange.</source>
        <translation>Quanto é 2/8 mais 4/8? Sob a primeira fração, uma torta em oito fatias iguais, duas delas pintadas de azul; sob a segunda, uma torta em oito fatias iguais, quatro delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 1/3 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in three equal pieces, one of them shaded orange.</source>
        <translation>Quanto é 1/2 mais 1/3? Sob a primeira fração, uma torta em duas fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em três fatias iguais, uma delas pintada de laranja.</translation>
    </message>
    <message>
        <source>The sum 1/3 plus 1/3 equals what? Under each fraction, a pie in three equal pieces, one of them shaded blue; and a pie in three equal pieces, one of them shaded orange.</source>
        <translation>Quanto é 1/3 mais 1/3? Sob a primeira fração, uma torta em três fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em três fatias iguais, uma delas pintada de laranja.</translation>
    </message>
    <message>
        <source>The sum 1/4 plus 2/4 equals what? Under each fraction, a pie in four equal pieces, one of them shaded blue; and a pie in four equal pieces, two of them shaded orange.</source>
        <translation>Quanto é 1/4 mais 2/4? Sob a primeira fração, uma torta em quatro fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em quatro fatias iguais, duas delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 1/4 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Quanto é 1/2 mais 1/4? Sob a primeira fração, uma torta em duas fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em quatro fatias iguais, uma delas pintada de laranja.</translation>
    </message>
    <message>
        <source>The sum 2/10 plus 3/10 equals what? Under each fraction, a pie in ten equal pieces, two of them shaded blue; and a pie in ten equal pieces, three of them shaded orange.</source>
        <translation>Quanto é 2/10 mais 3/10? Sob a primeira fração, uma torta em dez fatias iguais, duas delas pintadas de azul; sob a segunda, uma torta em dez fatias iguais, três delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 1/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, one of them shaded orange.</source>
        <translation>Quanto é 1/6 mais 1/6? Sob a primeira fração, uma torta em seis fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em seis fatias iguais, uma delas pintada de laranja.</translation>
    </message>
    <message>
        <source>The sum 1/7 plus 3/14 equals what? Under each fraction, a pie in seven equal pieces, one of them shaded blue; and a pie in fourteen equal pieces, three of them shaded orange.</source>
        <translation>Quanto é 1/7 mais 3/14? Sob a primeira fração, uma torta em sete fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em catorze fatias iguais, três delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 3/16 plus 7/16 equals what? Under each fraction, a pie in sixteen equal pieces, three of them shaded blue; and a pie in sixteen equal pieces, seven of them shaded orange.</source>
        <translation>Quanto é 3/16 mais 7/16? Sob a primeira fração, uma torta em dezesseis fatias iguais, três delas pintadas de azul; sob a segunda, uma torta em dezesseis fatias iguais, sete delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 3/8 plus 1/4 equals what? Under each fraction, a pie in eight equal pieces, three of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Quanto é 3/8 mais 1/4? Sob a primeira fração, uma torta em oito fatias iguais, três delas pintadas de azul; sob a segunda, uma torta em quatro fatias iguais, uma delas pintada de laranja.</translation>
    </message>
    <message>
        <source>The sum 1/9 plus 2/9 equals what? Under each fraction, a pie in nine equal pieces, one of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>Quanto é 1/9 mais 2/9? Sob a primeira fração, uma torta em nove fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em nove fatias iguais, duas delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 1/10 plus 4/10 equals what? Under each fraction, a pie in ten equal pieces, one of them shaded blue; and a pie in ten equal pieces, four of them shaded orange.</source>
        <translation>Quanto é 1/10 mais 4/10? Sob a primeira fração, uma torta em dez fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em dez fatias iguais, quatro delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 3/11 plus 5/11 equals what? Under each fraction, a pie in eleven equal pieces, three of them shaded blue; and a pie in eleven equal pieces, five of them shaded orange.</source>
        <translation>Quanto é 3/11 mais 5/11? Sob a primeira fração, uma torta em onze fatias iguais, três delas pintadas de azul; sob a segunda, uma torta em onze fatias iguais, cinco delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 1/3 plus 1/4 equals what? Under each fraction, a pie in three equal pieces, one of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Quanto é 1/3 mais 1/4? Sob a primeira fração, uma torta em três fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em quatro fatias iguais, uma delas pintada de laranja.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 2/3 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in three equal pieces, two of them shaded orange.</source>
        <translation>Quanto é 1/6 mais 2/3? Sob a primeira fração, uma torta em seis fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em três fatias iguais, duas delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 3/12 plus 7/12 equals what? Under each fraction, a pie in twelve equal pieces, three of them shaded blue; and a pie in twelve equal pieces, seven of them shaded orange.</source>
        <translation>Quanto é 3/12 mais 7/12? Sob a primeira fração, uma torta em doze fatias iguais, três delas pintadas de azul; sob a segunda, uma torta em doze fatias iguais, sete delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 1/5 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in five equal pieces, one of them shaded orange.</source>
        <translation>Quanto é 1/2 mais 1/5? Sob a primeira fração, uma torta em duas fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em cinco fatias iguais, uma delas pintada de laranja.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 2/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, two of them shaded orange.</source>
        <translation>Quanto é 1/6 mais 2/6? Sob a primeira fração, uma torta em seis fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em seis fatias iguais, duas delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 5/12 plus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, five of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>Quanto é 5/12 mais 5/12? Sob a primeira fração, uma torta em doze fatias iguais, cinco delas pintadas de azul; sob a segunda, uma torta em doze fatias iguais, cinco delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 2/7 plus 3/7 equals what? Under each fraction, a pie in seven equal pieces, two of them shaded blue; and a pie in seven equal pieces, three of them shaded orange.</source>
        <translation>Quanto é 2/7 mais 3/7? Sob a primeira fração, uma torta em sete fatias iguais, duas delas pintadas de azul; sob a segunda, uma torta em sete fatias iguais, três delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 1/8 plus 3/8 equals what? Under each fraction, a pie in eight equal pieces, one of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Quanto é 1/8 mais 3/8? Sob a primeira fração, uma torta em oito fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em oito fatias iguais, três delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 3/10 plus 3/10 equals what? Under each fraction, a pie in ten equal pieces, three of them shaded blue; and a pie in ten equal pieces, three of them shaded orange.</source>
        <translation>Quanto é 3/10 mais 3/10? Sob a primeira fração, uma torta em dez fatias iguais, três delas pintadas de azul; sob a segunda, uma torta em dez fatias iguais, três delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 3/8 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Quanto é 1/2 mais 3/8? Sob a primeira fração, uma torta em duas fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em oito fatias iguais, três delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 3/10 plus 5/10 equals what? Under each fraction, a pie in ten equal pieces, three of them shaded blue; and a pie in ten equal pieces, five of them shaded orange.</source>
        <translation>Quanto é 3/10 mais 5/10? Sob a primeira fração, uma torta em dez fatias iguais, três delas pintadas de azul; sob a segunda, uma torta em dez fatias iguais, cinco delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 4/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, four of them shaded orange.</source>
        <translation>Quanto é 1/6 mais 4/6? Sob a primeira fração, uma torta em seis fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em seis fatias iguais, quatro delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 3/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, three of them shaded orange.</source>
        <translation>Quanto é 1/6 mais 3/6? Sob a primeira fração, uma torta em seis fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em seis fatias iguais, três delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 3/14 plus 4/14 equals what? Under each fraction, a pie in fourteen equal pieces, three of them shaded blue; and a pie in fourteen equal pieces, four of them shaded orange.</source>
        <translation>Quanto é 3/14 mais 4/14? Sob a primeira fração, uma torta em catorze fatias iguais, três delas pintadas de azul; sob a segunda, uma torta em catorze fatias iguais, quatro delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 1/8 plus 1/2 equals what? Under each fraction, a pie in eight equal pieces, one of them shaded blue; and a pie in two equal pieces, one of them shaded orange.</source>
        <translation>Quanto é 1/8 mais 1/2? Sob a primeira fração, uma torta em oito fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em duas fatias iguais, uma delas pintada de laranja.</translation>
    </message>
    <message>
        <source>The sum 2/9 plus 4/9 equals what? Under each fraction, a pie in nine equal pieces, two of them shaded blue; and a pie in nine equal pieces, four of them shaded orange.</source>
        <translation>Quanto é 2/9 mais 4/9? Sob a primeira fração, uma torta em nove fatias iguais, duas delas pintadas de azul; sob a segunda, uma torta em nove fatias iguais, quatro delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 3/10 plus 4/10 equals what? Under each fraction, a pie in ten equal pieces, three of them shaded blue; and a pie in ten equal pieces, four of them shaded orange.</source>
        <translation>Quanto é 3/10 mais 4/10? Sob a primeira fração, uma torta em dez fatias iguais, três delas pintadas de azul; sob a segunda, uma torta em dez fatias iguais, quatro delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 1/12 plus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, one of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>Quanto é 1/12 mais 5/12? Sob a primeira fração, uma torta em doze fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em doze fatias iguais, cinco delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 1/8 plus 5/8 equals what? Under each fraction, a pie in eight equal pieces, one of them shaded blue; and a pie in eight equal pieces, five of them shaded orange.</source>
        <translation>Quanto é 1/8 mais 5/8? Sob a primeira fração, uma torta em oito fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em oito fatias iguais, cinco delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 1/9 plus 5/9 equals what? Under each fraction, a pie in nine equal pieces, one of them shaded blue; and a pie in nine equal pieces, five of them shaded orange.</source>
        <translation>Quanto é 1/9 mais 5/9? Sob a primeira fração, uma torta em nove fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em nove fatias iguais, cinco delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 4/10 plus 2/10 equals what? Under each fraction, a pie in ten equal pieces, four of them shaded blue; and a pie in ten equal pieces, two of them shaded orange.</source>
        <translation>Quanto é 4/10 mais 2/10? Sob a primeira fração, uma torta em dez fatias iguais, quatro delas pintadas de azul; sob a segunda, uma torta em dez fatias iguais, duas delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 5/8 plus 1/4 equals what? Under each fraction, a pie in eight equal pieces, five of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Quanto é 5/8 mais 1/4? Sob a primeira fração, uma torta em oito fatias iguais, cinco delas pintadas de azul; sob a segunda, uma torta em quatro fatias iguais, uma delas pintada de laranja.</translation>
    </message>
    <message>
        <source>The sum 3/8 plus 3/8 equals what? Under each fraction, a pie in eight equal pieces, three of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Quanto é 3/8 mais 3/8? Sob a primeira fração, uma torta em oito fatias iguais, três delas pintadas de azul; sob a segunda, uma torta em oito fatias iguais, três delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 2/12 plus 7/12 equals what? Under each fraction, a pie in twelve equal pieces, two of them shaded blue; and a pie in twelve equal pieces, seven of them shaded orange.</source>
        <translation>Quanto é 2/12 mais 7/12? Sob a primeira fração, uma torta em doze fatias iguais, duas delas pintadas de azul; sob a segunda, uma torta em doze fatias iguais, sete delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 4/12 equals what? Under each fraction, a pie in twelve equal pieces, outlined in bold as six parts, with two of the twelve pieces shaded blue; and a pie in twelve equal pieces, outlined in bold as six parts, with four of the twelve pieces shaded orange.</source>
        <translation>Quanto é 1/6 mais 4/12? Sob a primeira fração, uma torta em doze fatias iguais, com linhas grossas que a dividem em seis partes, duas das doze fatias pintadas de azul; sob a segunda, uma torta em doze fatias iguais, com linhas grossas que a dividem em seis partes, quatro das doze fatias pintadas de laranja.</translation>
    </message>
    <message>
        <source>The difference 3/4 minus 1/2 equals what? Under each fraction, a pie in four equal pieces, three of them shaded blue; and a pie in two equal pieces, one of them shaded orange.</source>
        <translation>Quanto é 3/4 menos 1/2? Sob a primeira fração, uma torta em quatro fatias iguais, três delas pintadas de azul; sob a segunda, uma torta em duas fatias iguais, uma delas pintada de laranja.</translation>
    </message>
    <message>
        <source>The difference 5/8 minus 1/4 equals what? Under each fraction, a pie in eight equal pieces, five of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Quanto é 5/8 menos 1/4? Sob a primeira fração, uma torta em oito fatias iguais, cinco delas pintadas de azul; sob a segunda, uma torta em quatro fatias iguais, uma delas pintada de laranja.</translation>
    </message>
    <message>
        <source>The difference 1/4 minus 1/8 equals what? Under each fraction, a pie in four equal pieces, one of them shaded blue; and a pie in eight equal pieces, one of them shaded orange.</source>
        <translation>Quanto é 1/4 menos 1/8? Sob a primeira fração, uma torta em quatro fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em oito fatias iguais, uma delas pintada de laranja.</translation>
    </message>
    <message>
        <source>The difference 1/4 minus 1/16 equals what? Under each fraction, a pie in four equal pieces, one of them shaded blue; and a pie in sixteen equal pieces, one of them shaded orange.</source>
        <translation>Quanto é 1/4 menos 1/16? Sob a primeira fração, uma torta em quatro fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em dezesseis fatias iguais, uma delas pintada de laranja.</translation>
    </message>
    <message>
        <source>The difference 3/5 minus 2/5 equals what? Under each fraction, a pie in five equal pieces, three of them shaded blue; and a pie in five equal pieces, two of them shaded orange.</source>
        <translation>Quanto é 3/5 menos 2/5? Sob a primeira fração, uma torta em cinco fatias iguais, três delas pintadas de azul; sob a segunda, uma torta em cinco fatias iguais, duas delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The difference 7/10 minus 5/10 equals what? Under each fraction, a pie in ten equal pieces, seven of them shaded blue; and a pie in ten equal pieces, five of them shaded orange.</source>
        <translation>Quanto é 7/10 menos 5/10? Sob a primeira fração, uma torta em dez fatias iguais, sete delas pintadas de azul; sob a segunda, uma torta em dez fatias iguais, cinco delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The difference 8/12 minus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, eight of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>Quanto é 8/12 menos 5/12? Sob a primeira fração, uma torta em doze fatias iguais, oito delas pintadas de azul; sob a segunda, uma torta em doze fatias iguais, cinco delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The difference 1/2 minus 3/8 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Quanto é 1/2 menos 3/8? Sob a primeira fração, uma torta em duas fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em oito fatias iguais, três delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The difference 1/2 minus 1/4 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Quanto é 1/2 menos 1/4? Sob a primeira fração, uma torta em duas fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em quatro fatias iguais, uma delas pintada de laranja.</translation>
    </message>
    <message>
        <source>The difference 7/8 minus 1/4 equals what? Under each fraction, a pie in eight equal pieces, seven of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Quanto é 7/8 menos 1/4? Sob a primeira fração, uma torta em oito fatias iguais, sete delas pintadas de azul; sob a segunda, uma torta em quatro fatias iguais, uma delas pintada de laranja.</translation>
    </message>
    <message>
        <source>The difference 3/4 minus 1/6 equals what? Under each fraction, a pie in four equal pieces, three of them shaded blue; and a pie in six equal pieces, one of them shaded orange.</source>
        <translation>Quanto é 3/4 menos 1/6? Sob a primeira fração, uma torta em quatro fatias iguais, três delas pintadas de azul; sob a segunda, uma torta em seis fatias iguais, uma delas pintada de laranja.</translation>
    </message>
    <message>
        <source>The difference 4/5 minus 2/5 equals what? Under each fraction, a pie in five equal pieces, four of them shaded blue; and a pie in five equal pieces, two of them shaded orange.</source>
        <translation>Quanto é 4/5 menos 2/5? Sob a primeira fração, uma torta em cinco fatias iguais, quatro delas pintadas de azul; sob a segunda, uma torta em cinco fatias iguais, duas delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The difference 5/6 minus 3/6 equals what? Under each fraction, a pie in six equal pieces, five of them shaded blue; and a pie in six equal pieces, three of them shaded orange.</source>
        <translation>Quanto é 5/6 menos 3/6? Sob a primeira fração, uma torta em seis fatias iguais, cinco delas pintadas de azul; sob a segunda, uma torta em seis fatias iguais, três delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The difference 6/7 minus 4/7 equals what? Under each fraction, a pie in seven equal pieces, six of them shaded blue; and a pie in seven equal pieces, four of them shaded orange.</source>
        <translation>Quanto é 6/7 menos 4/7? Sob a primeira fração, uma torta em sete fatias iguais, seis delas pintadas de azul; sob a segunda, uma torta em sete fatias iguais, quatro delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The difference 3/5 minus 1/5 equals what? Under each fraction, a pie in five equal pieces, three of them shaded blue; and a pie in five equal pieces, one of them shaded orange.</source>
        <translation>Quanto é 3/5 menos 1/5? Sob a primeira fração, uma torta em cinco fatias iguais, três delas pintadas de azul; sob a segunda, uma torta em cinco fatias iguais, uma delas pintada de laranja.</translation>
    </message>
    <message>
        <source>The difference 7/9 minus 4/9 equals what? Under each fraction, a pie in nine equal pieces, seven of them shaded blue; and a pie in nine equal pieces, four of them shaded orange.</source>
        <translation>Quanto é 7/9 menos 4/9? Sob a primeira fração, uma torta em nove fatias iguais, sete delas pintadas de azul; sob a segunda, uma torta em nove fatias iguais, quatro delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The difference 5/6 minus 2/6 equals what? Under each fraction, a pie in six equal pieces, five of them shaded blue; and a pie in six equal pieces, two of them shaded orange.</source>
        <translation>Quanto é 5/6 menos 2/6? Sob a primeira fração, uma torta em seis fatias iguais, cinco delas pintadas de azul; sob a segunda, uma torta em seis fatias iguais, duas delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The difference 5/6 minus 1/6 equals what? Under each fraction, a pie in six equal pieces, five of them shaded blue; and a pie in six equal pieces, one of them shaded orange.</source>
        <translation>Quanto é 5/6 menos 1/6? Sob a primeira fração, uma torta em seis fatias iguais, cinco delas pintadas de azul; sob a segunda, uma torta em seis fatias iguais, uma delas pintada de laranja.</translation>
    </message>
    <message>
        <source>The difference 2/3 minus 2/9 equals what? Under each fraction, a pie in three equal pieces, two of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>Quanto é 2/3 menos 2/9? Sob a primeira fração, uma torta em três fatias iguais, duas delas pintadas de azul; sob a segunda, uma torta em nove fatias iguais, duas delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The difference 1/2 minus 1/5 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in five equal pieces, one of them shaded orange.</source>
        <translation>Quanto é 1/2 menos 1/5? Sob a primeira fração, uma torta em duas fatias iguais, uma delas pintada de azul; sob a segunda, uma torta em cinco fatias iguais, uma delas pintada de laranja.</translation>
    </message>
    <message>
        <source>The difference 7/8 minus 3/8 equals what? Under each fraction, a pie in eight equal pieces, seven of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Quanto é 7/8 menos 3/8? Sob a primeira fração, uma torta em oito fatias iguais, sete delas pintadas de azul; sob a segunda, uma torta em oito fatias iguais, três delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The difference 8/9 minus 5/9 equals what? Under each fraction, a pie in nine equal pieces, eight of them shaded blue; and a pie in nine equal pieces, five of them shaded orange.</source>
        <translation>Quanto é 8/9 menos 5/9? Sob a primeira fração, uma torta em nove fatias iguais, oito delas pintadas de azul; sob a segunda, uma torta em nove fatias iguais, cinco delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The difference 9/10 minus 4/10 equals what? Under each fraction, a pie in ten equal pieces, nine of them shaded blue; and a pie in ten equal pieces, four of them shaded orange.</source>
        <translation>Quanto é 9/10 menos 4/10? Sob a primeira fração, uma torta em dez fatias iguais, nove delas pintadas de azul; sob a segunda, uma torta em dez fatias iguais, quatro delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The difference 3/4 minus 1/8 equals what? Under each fraction, a pie in four equal pieces, three of them shaded blue; and a pie in eight equal pieces, one of them shaded orange.</source>
        <translation>Quanto é 3/4 menos 1/8? Sob a primeira fração, uma torta em quatro fatias iguais, três delas pintadas de azul; sob a segunda, uma torta em oito fatias iguais, uma delas pintada de laranja.</translation>
    </message>
    <message>
        <source>The difference 7/8 minus 2/8 equals what? Under each fraction, a pie in eight equal pieces, seven of them shaded blue; and a pie in eight equal pieces, two of them shaded orange.</source>
        <translation>Quanto é 7/8 menos 2/8? Sob a primeira fração, uma torta em oito fatias iguais, sete delas pintadas de azul; sob a segunda, uma torta em oito fatias iguais, duas delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The difference 3/8 minus 2/8 equals what? Under each fraction, a pie in eight equal pieces, three of them shaded blue; and a pie in eight equal pieces, two of them shaded orange.</source>
        <translation>Quanto é 3/8 menos 2/8? Sob a primeira fração, uma torta em oito fatias iguais, três delas pintadas de azul; sob a segunda, uma torta em oito fatias iguais, duas delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The difference 9/11 minus 4/11 equals what? Under each fraction, a pie in eleven equal pieces, nine of them shaded blue; and a pie in eleven equal pieces, four of them shaded orange.</source>
        <translation>Quanto é 9/11 menos 4/11? Sob a primeira fração, uma torta em onze fatias iguais, nove delas pintadas de azul; sob a segunda, uma torta em onze fatias iguais, quatro delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The difference 8/9 minus 2/9 equals what? Under each fraction, a pie in nine equal pieces, eight of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>Quanto é 8/9 menos 2/9? Sob a primeira fração, uma torta em nove fatias iguais, oito delas pintadas de azul; sob a segunda, uma torta em nove fatias iguais, duas delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The difference 5/9 minus 2/9 equals what? Under each fraction, a pie in nine equal pieces, five of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>Quanto é 5/9 menos 2/9? Sob a primeira fração, uma torta em nove fatias iguais, cinco delas pintadas de azul; sob a segunda, uma torta em nove fatias iguais, duas delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The difference 8/10 minus 3/10 equals what? Under each fraction, a pie in ten equal pieces, eight of them shaded blue; and a pie in ten equal pieces, three of them shaded orange.</source>
        <translation>Quanto é 8/10 menos 3/10? Sob a primeira fração, uma torta em dez fatias iguais, oito delas pintadas de azul; sob a segunda, uma torta em dez fatias iguais, três delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The difference 6/10 minus 1/10 equals what? Under each fraction, a pie in ten equal pieces, six of them shaded blue; and a pie in ten equal pieces, one of them shaded orange.</source>
        <translation>Quanto é 6/10 menos 1/10? Sob a primeira fração, uma torta em dez fatias iguais, seis delas pintadas de azul; sob a segunda, uma torta em dez fatias iguais, uma delas pintada de laranja.</translation>
    </message>
    <message>
        <source>The difference 11/12 minus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, eleven of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>Quanto é 11/12 menos 5/12? Sob a primeira fração, uma torta em doze fatias iguais, onze delas pintadas de azul; sob a segunda, uma torta em doze fatias iguais, cinco delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The difference 10/12 minus 1/12 equals what? Under each fraction, a pie in twelve equal pieces, ten of them shaded blue; and a pie in twelve equal pieces, one of them shaded orange.</source>
        <translation>Quanto é 10/12 menos 1/12? Sob a primeira fração, uma torta em doze fatias iguais, dez delas pintadas de azul; sob a segunda, uma torta em doze fatias iguais, uma delas pintada de laranja.</translation>
    </message>
    <message>
        <source>The difference 12/15 minus 7/15 equals what? Under each fraction, a pie in fifteen equal pieces, twelve of them shaded blue; and a pie in fifteen equal pieces, seven of them shaded orange.</source>
        <translation>Quanto é 12/15 menos 7/15? Sob a primeira fração, uma torta em quinze fatias iguais, doze delas pintadas de azul; sob a segunda, uma torta em quinze fatias iguais, sete delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The difference 11/12 minus 2/12 equals what? Under each fraction, a pie in twelve equal pieces, eleven of them shaded blue; and a pie in twelve equal pieces, two of them shaded orange.</source>
        <translation>Quanto é 11/12 menos 2/12? Sob a primeira fração, uma torta em doze fatias iguais, onze delas pintadas de azul; sob a segunda, uma torta em doze fatias iguais, duas delas pintadas de laranja.</translation>
    </message>
    <message>
        <source>The difference 14/15 minus 4/15 equals what? Under each fraction, a pie in fifteen equal pieces, fourteen of them shaded blue; and a pie in fifteen equal pieces, four of them shaded orange.</source>
        <translation>Quanto é 14/15 menos 4/15? Sob a primeira fração, uma torta em quinze fatias iguais, catorze delas pintadas de azul; sob a segunda, uma torta em quinze fatias iguais, quatro delas pintadas de laranja.</translation>
    </message>
</context>
<context>
    <name>IllustrationLoader</name>
    <message>
        <source>Program has been renamed.  Error. [%1]</source>
        <translation>O programa foi renomeado.  Erro. [%1]</translation>
    </message>
    <message>
        <source>Program resources damaged. [%1]</source>
        <translation>Recursos do programa danificados. [%1]</translation>
    </message>
    <message>
        <source>ProgramResources file missing or damaged.  [%1]</source>
        <translation>Arquivo ProgramResources ausente ou danificado.  [%1]</translation>
    </message>
</context>
<context>
    <name>PracticeMode</name>
    <message>
        <source>Simple Recognition</source>
        <translation>Reconhecimento simples</translation>
    </message>
    <message>
        <source>Addition Practice</source>
        <translation>Adição de frações</translation>
    </message>
    <message>
        <source>Subtraction Practice</source>
        <translation>Subtração de frações</translation>
    </message>
    <message>
        <source>Reduce Fractions</source>
        <translation>Simplificar frações</translation>
    </message>
    <message>
        <source>Estimate Fractional Values</source>
        <translation>Estimar frações</translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation>Modo desconhecido</translation>
    </message>
</context>
<context>
    <name>ResultsText</name>
    <message>
        <source>Skill Level %1: %2</source>
        <translation>Nível %1: %2</translation>
    </message>
    <message>
        <source>You scored %1 correct out of %2 questions.</source>
        <translation>Você acertou %1 de %2 questões.</translation>
    </message>
</context>
<context>
    <name>tallimo</name>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 está danificado: %2</translation>
    </message>
    <message>
        <source>its first line does not end within its first %1 MiB</source>
        <translation>a primeira linha não termina dentro dos primeiros %1 MiB</translation>
    </message>
    <message>
        <source>its second line does not end within %1 KiB</source>
        <translation>a segunda linha não termina dentro de %1 KiB</translation>
    </message>
    <message>
        <source>its second line holds a NUL byte</source>
        <translation>a segunda linha contém um byte NUL</translation>
    </message>
</context>
<context>
    <name>tallimo::App</name>
    <message>
        <source>Quit Vumo Tallimo</source>
        <translation>Sair do Vumo Tallimo</translation>
    </message>
    <message>
        <source>This version of this program requires Mac OS X 10.7 or higher.</source>
        <translation>Esta versão do programa requer o Mac OS X 10.7 ou superior.</translation>
    </message>
</context>
<context>
    <name>tallimo::DrillWindow</name>
    <message>
        <source>Question goes here.</source>
        <translation>A pergunta aparece aqui.</translation>
    </message>
    <message>
        <source>Score: -</source>
        <translation>Pontos: -</translation>
    </message>
    <message>
        <source>Questions Remaining: -</source>
        <translation>Questões restantes: -</translation>
    </message>
    <message>
        <source>Illustration</source>
        <translation>Ilustração</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>The correct answer was -/-.</source>
        <translation>A resposta certa era -/-.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Divisória</translation>
    </message>
    <message>
        <source>The correct answer was %1.</source>
        <translation>A resposta certa era %1.</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Pontos: %1</translation>
    </message>
    <message>
        <source>Questions Remaining: %1</source>
        <translation>Questões restantes: %1</translation>
    </message>
</context>
<context>
    <name>tallimo::Menu</name>
    <message>
        <source>End This Round</source>
        <translation>Encerrar esta rodada</translation>
    </message>
    <message>
        <source>Quit Vumo Tallimo</source>
        <translation>Sair do Vumo Tallimo</translation>
    </message>
    <message>
        <source>Vumo Tallimo Help</source>
        <translation>Ajuda do Vumo Tallimo</translation>
    </message>
    <message>
        <source>About Vumo Tallimo</source>
        <translation>Sobre o Vumo Tallimo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>tallimo::wAbout</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Please send questions or comments to</source>
        <translation>Envie perguntas ou comentários para</translation>
    </message>
    <message>
        <source>Find info and any available updates on the web at</source>
        <translation>Informações e atualizações disponíveis na web em</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vumo. Free software under the GNU GPL.</source>
        <translation>Copyright © 2026 Vumo. Software livre sob a GNU GPL.</translation>
    </message>
    <message>
        <source>Vumo Marklo compatibility is active.</source>
        <translation>A compatibilidade com o Vumo Marklo está ativa.</translation>
    </message>
    <message>
        <source>Collect score results automatically with Vumo Marklo.</source>
        <translation>Reúna os resultados automaticamente com o Vumo Marklo.</translation>
    </message>
</context>
<context>
    <name>tallimo::wAlertPractMode</name>
    <message>
        <source>Select a practice mode.</source>
        <translation>Escolha um modo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Atenção</translation>
    </message>
</context>
<context>
    <name>tallimo::wChooseLevel</name>
    <message>
        <source>Vumo Tallimo: choose a practice mode</source>
        <translation>Vumo Tallimo: escolha um modo de prática</translation>
    </message>
    <message>
        <source>Version -.-</source>
        <translation>Versão -.-</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>tallimo::wHelp</name>
    <message>
        <source>General Information</source>
        <translation>Informações gerais</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Requisitos do sistema</translation>
    </message>
    <message>
        <source>What&apos;s new in this version?</source>
        <translation>O que há de novo?</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation>Uso e distribuição</translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation>Outros títulos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>tallimo::wResults</name>
    <message>
        <source>More Practice</source>
        <translation>Praticar mais</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Seu nome</translation>
    </message>
</context>
</TS>
